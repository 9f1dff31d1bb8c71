#pragma once
// The day's computation (rise and set, the Moon, the calendars) is scalar floating point, in
// the SSE2 instructions every x86-64 processor has, and calls the C library's sin and cos,
// which run in AVX (VEX) instructions where the processor has them. While the upper halves of
// the 256-bit AVX registers hold data ("dirty"), as code run earlier may leave them (in a test
// program, the start-up of Qt's GUI library did, and nothing after it cleared them), Intel
// processors make every such switch between SSE and AVX code wait, or make each SSE
// instruction merge with the upper halves. In the window on a Xeon with AVX-512, a day's
// computation took 190 microseconds with them dirty and 50 with them cleared: most of an arrow
// click (Intel 64 and IA-32 Architectures Optimization Reference Manual, "Mixing AVX code with
// SSE code"; the remedy it gives is VZEROUPPER before SSE code).

namespace chronel {

// Clears the upper halves of the AVX registers (VZEROUPPER) where the processor has AVX;
// nothing elsewhere. To be called before a long stretch of scalar floating point.
void ClearUpperVectorState();

}  // namespace chronel
