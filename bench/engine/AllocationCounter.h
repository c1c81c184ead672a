#pragma once

namespace bench {

// Allocations made through operator new by this program so far; the benchmarks report the
// allocations of one iteration from it.
long AllocationCount();

}  // namespace bench
