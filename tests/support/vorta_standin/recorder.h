// The recorder behind the generated exports of the stand-in engine library:
// one Call per export call collects the arguments, logs the call and decides
// whether it fails.
#pragma once

#include <string>

namespace standin {

class Call {
public:
    explicit Call(const char* name);

    void text(const char* value);
    void pointer(const void* value);
    void flag(bool value);
    void real(double value);
    void real(float value);
    void integer(long long value);

    // Logs the call. False when the call is to answer with its empty
    // result; throws std::runtime_error when it is to fail by throwing.
    bool finish();
    // The value a test chose for the export's result, else 0.
    double result() const;

private:
    void argument(const std::string& text);

    const char* name_;
    std::string line_;
    bool first_ = true;
};

// A new handle: a zeroed block of its own that is never freed.
void* newHandle();

} // namespace standin
