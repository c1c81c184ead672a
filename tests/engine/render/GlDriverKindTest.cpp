/*
 * Runs a table of renderer strings through the check that tells software rasterizers from GPUs.
 */
#include <gtest/gtest.h>

#include "engine/render/GlDriverKind.h"

namespace engine::test {
namespace {

// The renderer strings drivers really report; AMD's name LLVM too and must stay GPUs.
TEST(GlDriverKindTest, TellsCpuRasterizersFromGpus) {
  struct Case {
    const char* renderer;
    bool software;
  };
  // Vendor and library words alone don't decide the answer: "LLVM" occurs in rows of both kinds,
  // and the Intel row is a GPU although it begins with "Mesa".
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"zink (lavapipe)", true},
      {"SWR (LLVM 6.0, 256 bits)", true},
      {"Google SwiftShader", true},
      {"Software Rasterizer", true},
      {"GDI Generic", true},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
      {"Adreno (TM) 640", false},
      {"Mali-G78", false},
      {"Apple M1", false},
      {"", false},
  };
  // The failing string is printed, and the loop goes on to the remaining rows after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(GlDriverKind::IsSoftware(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace engine::test
