#pragma once

namespace engine {

enum class HttpMethod { Head, Get };

}  // namespace engine
