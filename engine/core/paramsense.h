// A piecewise-linear map through a table of points, clamped at both ends:
// shapes parameters by tempo or by a control value. Points are given in
// rising x. Owners create maps with new and release them with delete.
#pragma once

class paramsense {
public:
    paramsense() = default;
    ~paramsense();
    paramsense(const paramsense&) = delete;
    paramsense& operator=(const paramsense&) = delete;

    // Room for n points (contents undefined until set); called once per map.
    void setNumPoints(int n);
    void setPoint(int i, float x, float y);
    float convertValue(float v) const;

private:
    float* inputs = nullptr;
    float* outputs = nullptr;
    int lastIndex = -1;
};
