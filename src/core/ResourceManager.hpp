#pragma once

#include "core/Exception.hpp"

#include <map>
#include <memory>

/// Keyed cache: loads on the first request, then hands out the same resource until clear().
template <class Key, class Resource>
class ResourceManager
{
public:
    virtual ~ResourceManager() = default;

    Resource* get(const Key& key)
    {
        auto found = resources_.find(key);
        if (found != resources_.end())
            return found->second.get();
        std::unique_ptr<Resource> loaded = load(key);
        if (!loaded)
            throw Exception("Could not load resource: " + describe(key));
        Resource* resource = loaded.get();
        resources_.emplace(key, std::move(loaded));
        return resource;
    }

    void clear() { resources_.clear(); }
    std::size_t size() const { return resources_.size(); }

protected:
    /// A new resource, or null when it cannot be made.
    virtual std::unique_ptr<Resource> load(const Key& key) = 0;
    virtual std::string describe(const Key& key) const = 0;

private:
    std::map<Key, std::unique_ptr<Resource>> resources_;
};
