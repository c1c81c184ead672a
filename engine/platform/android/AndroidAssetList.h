#pragma once
#include <jni.h>

#include <string>
#include <vector>

#include "engine/platform/android/IAndroidBridge.h"
#include "engine/platform/android/JavaException.h"

namespace engine {

// The files of a folder of the APK's assets, through the activity's AssetManager: SDL opens single
// assets but cannot list them, and the NDK's listing leaves out sub-folders. A device that refuses
// gives no files, with one warning.
class AndroidAssetList {
 public:
  explicit AndroidAssetList(IAndroidBridge& bridge) : m_bridge(bridge) {}

  // Every file below `folder` (a path inside the assets, '/' separated), relative to it, in the order
  // the package lists them.
  std::vector<std::string> Files(const std::string& folder);

 private:
  // AssetManager.list answers the names in a folder; a file (or a missing folder) lists nothing.
  std::vector<std::string> Names(JNIEnv* env, jobject assets, jmethodID list, const std::string& path);
  void Add(JNIEnv* env, jobject assets, jmethodID list, const std::string& folder, const std::string& relative,
           std::vector<std::string>& files);

  IAndroidBridge& m_bridge;
  JavaExceptionWarning m_failures{"assets", "that folder reads as empty"};
};

}  // namespace engine
