/*
 * Replaces the C heap functions in this executable with versions that count each call and forward
 * to the C library's internal entry points. Each call always bumps a per-thread count, and bumps a
 * process-wide count only between start and stop. A caller reads calls before the work, brackets
 * the work with start and stop, and subtracts the first reading from the second.
 */
#include "AllocationCounter.hpp"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <malloc.h>
#include <stdlib.h>

// The C library's own entry points, which its malloc and friends are built on.
extern "C"
{
    void* __libc_malloc(std::size_t size) noexcept;
    void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
    void* __libc_realloc(void* memory, std::size_t size) noexcept;
    void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
    void* __libc_valloc(std::size_t size) noexcept;
    void* __libc_pvalloc(std::size_t size) noexcept;
    void __libc_free(void* memory) noexcept;
}

namespace
{
// Plain globals with constant initialisation: the heap is used before any constructor runs.
std::atomic<bool> counting{false};
// Relaxed order throughout: the counts order no other memory and are only totals.
std::atomic<std::uint64_t> heapCalls{0};
// Every heap call of each thread, counting on or not; constant-initialised, so reading it allocates nothing.
thread_local std::uint64_t threadHeapCalls = 0;

inline void note()
{
    ++threadHeapCalls;
    // Calls on other threads while counting is on are counted too; only callsOnThisThread tells
    // threads apart.
    if (counting.load(std::memory_order_relaxed))
        heapCalls.fetch_add(1, std::memory_order_relaxed);
}

bool isPowerOfTwo(std::size_t value)
{
    // 8 & 7 is 0, so 8 passes; 12 & 11 is 8, so 12 fails; 0 is excluded by its own test.
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

std::uint64_t AllocationCounter::calls()
{
    return heapCalls.load(std::memory_order_relaxed);
}

std::uint64_t AllocationCounter::callsOnThisThread()
{
    return threadHeapCalls;
}

void AllocationCounter::start()
{
    counting.store(true, std::memory_order_relaxed);
}

void AllocationCounter::stop()
{
    counting.store(false, std::memory_order_relaxed);
}

void AllocationCounter::touchHeap()
{
    // With counting on, this adds two calls: the malloc and the free.
    void* memory = malloc(16);
    // Keeps the compiler from pairing the calls away.
    asm volatile("" : : "r"(memory) : "memory");
    free(memory);
}

extern "C"
{
    void* malloc(std::size_t size) noexcept
    {
        note();
        return __libc_malloc(size);
    }

    void* calloc(std::size_t count, std::size_t size) noexcept
    {
        note();
        return __libc_calloc(count, size);
    }

    void* realloc(void* memory, std::size_t size) noexcept
    {
        note();
        return __libc_realloc(memory, size);
    }

    void free(void* memory) noexcept
    {
        // Freeing a null pointer is not counted.
        if (memory)
            note();
        __libc_free(memory);
    }

    void* memalign(std::size_t alignment, std::size_t size) noexcept
    {
        note();
        return __libc_memalign(alignment, size);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
    {
        note();
        // Forwarded to memalign, with no check of its own on the alignment.
        return __libc_memalign(alignment, size);
    }

    int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
    {
        // Rejected before counting: 24 is not a power of two, and 4 with 8-byte pointers is not a
        // multiple of sizeof(void*); both return EINVAL and count nothing.
        if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
            return EINVAL;
        note();
        void* memory = __libc_memalign(alignment, size);
        if (!memory)
            return ENOMEM;
        *result = memory;
        return 0;
    }

    void* valloc(std::size_t size) noexcept
    {
        note();
        return __libc_valloc(size);
    }

    void* pvalloc(std::size_t size) noexcept
    {
        note();
        return __libc_pvalloc(size);
    }
}
