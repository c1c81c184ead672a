#pragma once

// The integer enumerations of the remote settings, with the values they travel as.

enum class TypeVersion {
  Base = 1,
  WithCurrency_v_1_0_3 = 2,
  WithoutCurrency_v_1_0_3 = 3,
  WithCurrency_v_1_0_1_4 = 4,
  WithoutCurrency_v_1_0_1_4 = 5,
};

enum class TypeStress {
  BonusWithButton = 1,
  BonusWithoutButton = 2,
};

enum class TypeLevelGenerate {
  Easy = 1,
  Base = 2,
};
