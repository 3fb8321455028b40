/*
 * Stores the points as two parallel arrays and interpolates between neighbours. setNumPoints must
 * come first, and each point must be set before convertValue reads the table.
 */
#include "core/paramsense.h"

#include <algorithm>

#include "core/mallocsmallards.h"

paramsense::~paramsense()
{
    freethru(inputs);
    freethru(outputs);
}

void paramsense::setNumPoints(int n)
{
    freethru(inputs);
    freethru(outputs);
    lastIndex = n - 1;
    const unsigned bytes = sizeof(float) * static_cast<unsigned>(std::max(1, n));
    inputs = static_cast<float*>(mallocthru(bytes, 0));
    outputs = static_cast<float*>(mallocthru(bytes, 0));
}

void paramsense::setPoint(int i, float x, float y)
{
    if (i < 0 || i > lastIndex)
        return;
    inputs[i] = x;
    outputs[i] = y;
}

float paramsense::convertValue(float v) const
{
    for (int i = 1; i <= lastIndex; ++i) {
        if (!(v <= inputs[i]))
            continue;
        float span = inputs[i] - inputs[i - 1];
        // Two points with equal x would otherwise divide by zero.
        if (span <= 0.0f)
            span = 1.0f;
        // The weight of the left point: between (0, 0) and (10, 100), v = 2.5 gives t = 0.75 and a
        // result of 25. The clamp holds values below the first point at its output.
        const float t = std::clamp((inputs[i] - v) / span, 0.0f, 1.0f);
        return outputs[i] * (1.0f - t) + outputs[i - 1] * t;
    }
    return outputs[lastIndex];
}
