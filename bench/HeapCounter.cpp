#include "HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> Count{0};

} // namespace

std::size_t HeapAllocations()
{
    return Count.load(std::memory_order_relaxed);
}

void *operator new(std::size_t Size)
{
    Count.fetch_add(1, std::memory_order_relaxed);
    if (void *Block = std::malloc(Size == 0 ? 1 : Size))
        return Block;
    throw std::bad_alloc();
}

void operator delete(void *Block) noexcept
{
    std::free(Block);
}

void operator delete(void *Block, std::size_t) noexcept
{
    std::free(Block);
}
