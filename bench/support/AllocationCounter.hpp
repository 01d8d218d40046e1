#pragma once

#include <cstdint>

/// Counts calls into the C heap (malloc, calloc, realloc, free and the aligned forms) made while counting is
/// on, from any thread. The bench executable itself defines those functions, forwarding to the C library's,
/// so that every library in the process is seen: Box2D and the C++ library's operator new call malloc.
class AllocationCounter
{
public:
    /// Heap calls so far while counting was on: allocations and releases alike.
    static std::uint64_t calls();
    /// Heap calls this thread has made since it began, whether counting was on or not: work on one thread,
    /// told apart from what other threads (a mixer, a stream) do meanwhile.
    static std::uint64_t callsOnThisThread();
    static void start();
    static void stop();
    /// One allocation and its release, which no optimiser removes: a planted fault for the benches' checks.
    static void touchHeap();

    /// Counts heap calls from construction to destruction.
    class Scope
    {
    public:
        Scope() { start(); }
        ~Scope() { stop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };
};
