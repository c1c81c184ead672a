/*
 * Compile-time names and two small integers, with no state or logic. Static constexpr members are
 * implicitly inline, so any number of sources can include them without a separate definition.
 */
#pragma once

namespace Vantorel::Core {

// Names of the manager assets and the folders they are authored under.
struct Constants {
  static constexpr const char* MANAGERS = "Managers";
  static constexpr const char* UI_MANAGER = "UiManager";
  static constexpr const char* DATA_MANAGER = "DataManager";
  static constexpr const char* CONFIG_MANAGER = "ConfigManager";
  static constexpr const char* EVENT_MANAGER = "EventManager";
  static constexpr const char* GAME_PLAY_MANAGER = "GamePlayManager";
  static constexpr const char* MANAGERS_CONFIG = "ManagersConfig";
  // Start-up loads its root asset by this text, so a new value here must go together with a
  // renamed resource.
  static constexpr const char* APP_MANAGER = "AppManager";
  static constexpr const char* META_MANAGER = "MetaManager";
  static constexpr const char* SLASH = "/";
  static constexpr int ZERO = 0;
  static constexpr int ONE = 1;
  static constexpr const char* REWARD = "Reward";
  static constexpr const char* REWARD_ITEM_BASE = "RewardItemBase";
  static constexpr const char* REWARD_ITEM_CONFIG = "RewardItemConfig";
  static constexpr const char* REWARD_CONFIG = "RewardConfig";
};

}  // namespace Vantorel::Core
