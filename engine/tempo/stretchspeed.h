// The speed of a time-domain stretcher: its tempo factor times a pitch factor
// that stays 1, and the inverse.
#pragma once

struct stretchSpeed {
    float rate = 1.0f, pitchFactor = 1.0f;
    float speed = 1.0f, inverse = 1.0f;

    void setRate(float r)
    {
        rate = r;
        update();
    }
    void update()
    {
        speed = rate * pitchFactor;
        inverse = 1.0f / speed;
    }
};
