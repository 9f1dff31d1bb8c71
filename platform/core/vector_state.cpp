#include "platform/core/vector_state.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace chronel {
namespace {

// Compiled for AVX alone, and run only where the processor has it.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool HasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void ClearUpperVectorState() {
    static const bool hasAvx = HasAvx();
    if (hasAvx) ZeroUpper();
}

}  // namespace chronel

#else

namespace chronel {
void ClearUpperVectorState() {}
}  // namespace chronel

#endif
