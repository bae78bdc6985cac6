#include "packaging/windows/PathEntries.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr wchar_t Separator = L';';

// Where the last entry of Path that is Entry begins, or npos.
std::size_t FindLast(std::wstring_view Path, std::wstring_view Entry)
{
    std::size_t Found = std::wstring_view::npos;
    for (std::size_t Begin = 0; Begin <= Path.size();) {
        const std::size_t End = std::min(Path.find(Separator, Begin), Path.size());
        if (Path.substr(Begin, End - Begin) == Entry)
            Found = Begin;
        Begin = End + 1;
    }
    return Found;
}

} // namespace

std::wstring PathWith(std::wstring_view Path, std::wstring_view Entry)
{
    std::wstring Extended(Path);
    if (FindLast(Path, Entry) != std::wstring_view::npos)
        return Extended;
    if (Path.empty())
        return Extended.assign(Entry);
    if (Path.back() == Separator)
        return Extended.append(Entry) += Separator;
    return (Extended += Separator).append(Entry);
}

std::wstring PathWithout(std::wstring_view Path, std::wstring_view Entry)
{
    std::wstring Rest(Path);
    std::size_t Begin = FindLast(Path, Entry);
    if (Begin == std::wstring_view::npos)
        return Rest;
    std::size_t End = Begin + Entry.size();
    if (End < Path.size())
        ++End;
    else if (Begin > 0)
        --Begin;
    return Rest.erase(Begin, End - Begin);
}
