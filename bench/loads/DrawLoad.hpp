#pragma once

/// The level drawn in a real window from several camera positions, with the given number of zombies in
/// view: milliseconds and draw calls per frame.
class DrawLoad
{
public:
    explicit DrawLoad(int zombies);
    void run();

private:
    int zombies_;
};
