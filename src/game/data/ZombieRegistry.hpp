#pragma once

#include "core/Singleton.hpp"
#include "game/data/ZombieInfo.hpp"

#include <map>
#include <string>

constexpr const char* ZOMBIES_FILE = "data/xml/zombies.xml";

/// Every zombie kind by exact name; builds ready-to-use zombies.
class ZombieRegistry : public Singleton<ZombieRegistry>
{
public:
    void loadFile(const std::string& path);
    /// Reads the file in place of every definition known before, so that a kind deleted from the file is
    /// gone (F5 in the game). On a bad file, throws and keeps what it knew.
    void reloadFile(const std::string& path);
    /// Forgets every definition: for tools that read many files in one process.
    void clear() { zombies_.clear(); }
    /// The kind's definition, for the actors to build a zombie from; throws when the kind is not defined.
    const ZombieInfo& getDefinition(const std::string& name) const;
    bool hasZombie(const std::string& name) const { return zombies_.count(name) != 0; }
    const std::map<std::string, ZombieInfo>& getZombies() const { return zombies_; }

private:
    friend class Singleton<ZombieRegistry>;
    ZombieRegistry() = default;

    std::map<std::string, ZombieInfo> zombies_;
};
