#ifndef FUZZCHECK_H
#define FUZZCHECK_H

// A broken promise of a reader stops the run with a message, so the fuzzer
// keeps the input that showed it and the replay fails on it.
#define FUZZ_CHECK(condition) ((condition) ? void() : FuzzCheck::failed(#condition, __FILE__, __LINE__))

class FuzzCheck
{
public:
    [[noreturn]] static void failed(const char *condition, const char *file, int line);
    // Drops the readers' debug lines, which would only slow the run down.
    static void quiet();
};

#endif // FUZZCHECK_H
