#pragma once
// The C++20 coroutine types under their standard names. The browser build's standard library
// (libc++ 14) has them only in <experimental/coroutine>, which its clang accepts under C++20.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using experimental::coroutine_handle;
using experimental::coroutine_traits;
using experimental::noop_coroutine;
using experimental::suspend_always;
using experimental::suspend_never;
}  // namespace std
#endif
