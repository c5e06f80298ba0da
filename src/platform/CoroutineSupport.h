#pragma once

// The browser toolchain's C++ library only has the experimental coroutine header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::co {
using std::coroutine_handle;
using std::suspend_always;
} // namespace Engine::co
#else
#include <experimental/coroutine>
namespace Engine::co {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace Engine::co
#endif
