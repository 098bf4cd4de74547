#pragma once

// Programs beside the same statements compiled here, over the same variables: the
// interpreter's results must equal the compiled code's, bit for bit. This header includes no
// library header, so that a file of cases decides for itself which headers its code sees.

// The inputs, read through volatile so that the compiler computes at run time, as the
// interpreter does, rather than folding the cases while compiling.
inline volatile int kA = -7;
inline volatile int kB = 2;
inline volatile double kX = 2.5;
inline volatile double kY = 0.1;

struct Results {
    int I;
    double D;
};

struct Case {
    const char* program;
    Results (*compiled)();
};

// The statements as a program and as compiled code over the same variables.
#define CASE(...)                                                                                  \
    Case {                                                                                         \
#__VA_ARGS__, [] {                                                                     \
            int A = kA, B = kB;                                                                \
            double X = kX, Y = kY;                                                             \
            int I = 0;                                                                         \
            double D = 0;                                                                      \
            (void)A, (void)B, (void)X, (void)Y;                                                \
            __VA_ARGS__;                                                                       \
            return Results{I, D};                                                              \
        }           \
    }

// The cases of CmathOnlyCases.cpp: their programs include <cmath> and no <math.h>, as that
// file's code does.
extern const Case kCmathOnlyCases[];
extern const int kCmathOnlyCaseCount;
