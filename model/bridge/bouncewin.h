// The export render's progress window, as far as the program has it yet:
// whether it is open. The drawn window with its progress and cancel button
// comes with the export itself.
#pragma once

class bouncewin {
public:
    static void Construct() { constructed = true; }
    static void Show() { shown = true; }
    static void Closeme() { constructed = shown = false; }

    inline static bool constructed = false;
    inline static bool shown = false;
};
