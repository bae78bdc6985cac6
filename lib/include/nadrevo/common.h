#pragma once

/// @file
/// What every public header shares: the version of the interface, the lifetime annotation, and a
/// view of a constant table.
///
/// The C++ interface lives in the inline namespace nadrevo::v3. Its types, those it fills and
/// those its callers fill (DrawOptions) alike, are plain values whose layout is part of the
/// interface, so a later change of a layout comes with a new inline namespace: a program built
/// against another one fails to load rather than misread a value. (v1's DrawOptions gained a
/// member in place, so v2 laid them out anew; v3 came with the regions named so throughout.)
///
/// Threads: every function may be called from any thread at once; a Generator is used by one
/// thread at a time. Nothing throws for bad input: results say why. Views (std::string_view,
/// Table) refer either into the text a call was given, for as long as that text lives, or into the
/// library's constant tables, for as long as the program runs; each declaration says which.

#include <cstddef>

// Where the compiler checks lifetimes, a view returned from a temporary argument warns.
#if defined(__has_cpp_attribute)
#if __has_cpp_attribute(clang::lifetimebound)
#define NADREVO_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef NADREVO_LIFETIMEBOUND
#define NADREVO_LIFETIMEBOUND
#endif

// Every declaration of the library stands in the versioned namespace these open and close, its
// internals in nadrevo::v3::detail beneath it: a new layout changes the version here alone.
#define NADREVO_BEGIN_NAMESPACE                                                                    \
    namespace nadrevo {                                                                            \
    inline namespace v3 {
#define NADREVO_END_NAMESPACE                                                                      \
    }                                                                                              \
    }

NADREVO_BEGIN_NAMESPACE

/// A view of one of the library's constant tables, which live as long as the program.
template <class T> class Table
{
  public:
    constexpr Table() = default;
    constexpr Table(const T *First, std::size_t Size) : Rows(First), Count(Size) {}

    [[nodiscard]] constexpr const T *begin() const { return Rows; }
    [[nodiscard]] constexpr const T *end() const { return Rows + Count; }
    [[nodiscard]] constexpr const T *data() const { return Rows; }
    [[nodiscard]] constexpr std::size_t size() const { return Count; }
    [[nodiscard]] constexpr bool empty() const { return Count == 0; }
    [[nodiscard]] constexpr const T &operator[](std::size_t I) const { return Rows[I]; }

  private:
    const T *Rows = nullptr;
    std::size_t Count = 0;
};

NADREVO_END_NAMESPACE
