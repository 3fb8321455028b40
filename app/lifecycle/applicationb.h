// The base of the application object: whether the application is the active
// one, as its own activate and deactivate events last told it.
#pragma once

class applicationb {
public:
    virtual ~applicationb() = default;

    // True unless the application object's AppLostFocus is set (from its
    // deactivate event until its next activate event).
    bool frontmostmbsv() const;
    bool frontmostmbs_782() const { return frontmostmbsv(); }
};
