// The recorder behind the generated exports of the stand-in engine library:
// one Call per export call collects the arguments, logs the call and decides
// whether it fails.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// One set of values for a call's out-parameters, taken in parameter order;
// a parameter without a value (or a null pointer) is left as it is.
class Outputs {
public:
    explicit Outputs(std::vector<double> values) : values_(std::move(values)) {}

    void write_int(int* p) { write(p); }
    void write_int64(std::int64_t* p) { write(p); }
    void write_short(short* p) { write(p); }
    void write_unsigned(unsigned* p) { write(p); }
    void write_float(float* p) { write(p); }
    void write_double(double* p) { write(p); }

private:
    template <class T>
    void write(T* p)
    {
        if (next_ < values_.size() && p != nullptr)
            *p = static_cast<T>(values_[next_]);
        ++next_;
    }

    std::vector<double> values_;
    std::size_t next_ = 0;
};

class Call {
public:
    explicit Call(const char* name);

    void text(const char* value);
    void pointer(const void* value);
    void flag(bool value);
    void real(double value);
    void real(float value);
    void integer(long long value);
    // After the call was logged: the handle is freed from now on, and any
    // later call that passes it is recorded as a use of a freed handle.
    void release(const void* handle);

    // Logs the call. False when the call is to answer with its empty
    // result; throws std::runtime_error when it is to fail by throwing.
    bool finish();
    // The value a test chose for the export's result (for the call's first
    // integer argument, else for every call), else 0.
    double result() const;
    // The text a test chose for the call's first integer argument, else "".
    // Valid until the next standin_clear.
    const char* textResult() const;
    // The next set of out-parameter values queued for the export (none when
    // the queue is empty).
    Outputs outputs() const;

private:
    void argument(const std::string& text);

    const char* name_;
    std::string line_;
    bool first_ = true;
    bool keyed_ = false;
    bool usesFreed_ = false;
    long long key_ = 0; // the first integer argument
};

// A new handle: a zeroed block of its own that is never freed.
void* newHandle();

} // namespace standin
