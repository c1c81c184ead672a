/*
 * Walks a folder of the APK's assets depth first and collects the paths of its files. Files
 * fetches the AssetManager from the activity over JNI and lists the top level; Add then recurses
 * into each name, and Names makes the Java call behind each step. One AssetManager reference and
 * one method ID serve the whole walk. Java exceptions are cleared as they occur, since ordinary
 * JNI calls must not be made with one pending.
 */
#include "engine/platform/android/AndroidAssetList.h"

#include "engine/platform/android/JavaException.h"
#include "engine/platform/android/LocalRef.h"

namespace engine {
namespace {

// With an empty folder the name stands alone: "a.png" stays "a.png" rather than becoming "/a.png".
std::string Joined(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

}  // namespace

std::vector<std::string> AndroidAssetList::Files(const std::string& folder) {
  std::vector<std::string> files;
  JNIEnv* env = m_bridge.Env();
  if (!env) return files;
  LocalRef<jobject> activity(env, m_bridge.Activity());
  if (!activity) return files;
  LocalRef<jclass> activityType(env, env->GetObjectClass(activity.Get()));
  const jmethodID getAssets = env->GetMethodID(activityType.Get(), "getAssets", "()Landroid/content/res/AssetManager;");
  // Threw has to come first: it clears the exception, and a null test before it would skip that
  // call.
  if (m_failures.Threw(env, "getAssets") || !getAssets) return files;
  LocalRef<jobject> assets(env, env->CallObjectMethod(activity.Get(), getAssets));
  if (m_failures.Threw(env, "getAssets()") || !assets) return files;
  LocalRef<jclass> assetsType(env, env->GetObjectClass(assets.Get()));
  const jmethodID list = env->GetMethodID(assetsType.Get(), "list", "(Ljava/lang/String;)[Ljava/lang/String;");
  if (m_failures.Threw(env, "AssetManager.list") || !list) return files;
  for (const std::string& name : Names(env, assets.Get(), list, folder)) Add(env, assets.Get(), list, folder, name, files);
  return files;
}

void AndroidAssetList::Add(JNIEnv* env, jobject assets, jmethodID list, const std::string& folder,
                           const std::string& relative, std::vector<std::string>& files) {
  // The lookup needs the full path while the result stays relative: folder "data" and relative
  // "a/b.txt" ask for "data/a/b.txt" but store "a/b.txt".
  const std::vector<std::string> children = Names(env, assets, list, Joined(folder, relative));
  // A file lists nothing (so would an empty folder, which a package does not keep).
  if (children.empty()) {
    files.push_back(relative);
    return;
  }
  for (const std::string& child : children) Add(env, assets, list, folder, Joined(relative, child), files);
}

std::vector<std::string> AndroidAssetList::Names(JNIEnv* env, jobject assets, jmethodID list, const std::string& path) {
  std::vector<std::string> names;
  LocalRef<jstring> javaPath(env, env->NewStringUTF(path.c_str()));
  if (m_failures.Threw(env, "AssetManager.list") || !javaPath) return names;
  LocalRef<jobjectArray> listed(env, static_cast<jobjectArray>(env->CallObjectMethod(assets, list, javaPath.Get())));
  if (m_failures.Threw(env, "AssetManager.list(\"" + path + "\")") || !listed) return names;
  const jsize count = env->GetArrayLength(listed.Get());
  for (jsize i = 0; i < count; ++i) {
    // Released on each pass, so a large folder does not pile up local references.
    LocalRef<jstring> name(env, static_cast<jstring>(env->GetObjectArrayElement(listed.Get(), i)));
    if (!name) continue;
    const char* chars = env->GetStringUTFChars(name.Get(), nullptr);
    if (!chars) {
      // Null means Java ran out of memory and left an exception pending; this name is skipped.
      env->ExceptionClear();
      continue;
    }
    names.emplace_back(chars);
    env->ReleaseStringUTFChars(name.Get(), chars);
  }
  return names;
}

}  // namespace engine
