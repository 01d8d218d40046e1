#pragma once

/// One lazily created process-wide instance of T; destroyed only by the application's shutdown.
template <class T>
class Singleton
{
public:
    static T* instance()
    {
        if (!instance_)
            instance_ = new T();
        return instance_;
    }

    static void destroyInstance()
    {
        delete instance_;
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
