// The answer that a layer above has installed for an interface a lower layer
// declares (what a deck needs of its view, what the model asks of the song
// lists ...), or, while none is, a stand-in of the interface's own defaults,
// which do nothing. Held in a constant-initialized object, so that an answer
// installed while other files are initialized stays. The stand-in is of the
// interface's own class, or of a class of do-nothing answers (Standin) where
// the interface leaves its answers open.
#pragma once

template <class Answer, class Standin = Answer>
class InstalledAnswer {
public:
    constexpr InstalledAnswer() = default;

    Answer& get() { return installed_ ? *installed_ : none_; }
    // Installs the answer (nothing: the stand-in again) and gives the one
    // installed before. The caller keeps it alive while it is installed.
    Answer* set(Answer* answer)
    {
        Answer* const before = installed_;
        installed_ = answer;
        return before;
    }

private:
    Standin none_;
    Answer* installed_ = nullptr;
};
