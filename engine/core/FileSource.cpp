#include "engine/core/FileSource.h"

#include <SDL_error.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr size_t kChunk = 64 * 1024;
// What a size claimed up front may reserve: a folder opened as a file claims the largest offset.
constexpr Sint64 kMostReserved = Sint64{64} * 1024 * 1024;

struct CloseRw {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};

// The walk names each file as the folder's path and the rest, so the rest is its name within the
// folder; std::filesystem::relative would resolve links, a realpath of every folder above it twice
// for every file of the catalogue.
std::string WithinFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::string rest = file.generic_string().substr(folder.generic_string().size());
  rest.erase(0, rest.find_first_not_of('/'));
  return rest;
}

std::vector<std::string> WalkFolder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) files.push_back(WithinFolder(it->path(), folder));
  }
  return files;
}

}  // namespace

FileSource::PackageLister& FileSource::Lister() {
  static PackageLister lister;
  return lister;
}

void FileSource::SetPackageLister(PackageLister lister) { Lister() = std::move(lister); }

SDL_RWops* FileSource::Open(const std::filesystem::path& file) { return SDL_RWFromFile(file.string().c_str(), "rb"); }

// SDL opens an absolute path with fopen on every platform (a relative one may lie in a package), so
// asking the file system is the same answer without opening anything.
bool FileSource::Exists(const std::filesystem::path& file) {
  if (file.is_absolute()) return ::access(file.c_str(), R_OK) == 0;
  SDL_RWops* rw = Open(file);
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

FileSource::Contents FileSource::Read(const std::filesystem::path& file) {
  Contents out;
  const std::unique_ptr<SDL_RWops, CloseRw> rw(Open(file));
  if (!rw) {
    out.error = file.string() + ": not found";
    return out;
  }
  // SDL reports a failed read only through its error text (the count is 0 as at the end)
  SDL_ClearError();
  const Sint64 size = SDL_RWsize(rw.get());
  if (size > 0 && size <= kMostReserved) out.bytes.reserve(static_cast<size_t>(size));
  std::string chunk(kChunk, '\0');
  for (size_t got; (got = SDL_RWread(rw.get(), chunk.data(), 1, chunk.size())) > 0;) out.bytes.append(chunk, 0, got);
  const std::string why = SDL_GetError();
  if (!why.empty()) {
    out.status = Status::Unreadable;
    out.bytes.clear();
    out.error = file.string() + ": cannot be read (" + why + ")";
    return out;
  }
  out.status = Status::Ok;
  return out;
}

std::vector<std::string> FileSource::List(const std::filesystem::path& folder) {
  std::vector<std::string> files =
      Lister() && folder.is_relative() ? Lister()(folder.generic_string()) : WalkFolder(folder);
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
