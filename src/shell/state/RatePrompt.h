#pragma once
// The rate prompt's memory: whether the player answered it (stored under
// "alreadyRated") and the home scene's start counter ("appStartedNumber").
// The home scene's menus read it at every home start; the prompt (Rate)
// records the answer.
class RatePrompt {
    // Changed only by the methods below.
    static inline int answered_ = 0;
    static inline int started_ = 0;

public:
    // Read-only here: 1 once the player answered; the start counter.
    static inline const int& alreadyRated = answered_;
    static inline const int& appStartedNumber = started_;

    // The home scene's start: the answer and the counter from the store; a
    // counter past five starts again from 0 (saved).
    static void ReadAtHomeStart();
    // The player answered (either way); saved at once.
    static void Answered();
    // The counter as a stored one would give it (a prepared start).
    static void SetStartCounter(int count) { started_ = count; }
    static void ResetState() {
        answered_ = 0;
        started_ = 0;
    }
};
