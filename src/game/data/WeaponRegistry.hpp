#pragma once

#include "core/Singleton.hpp"
#include "game/data/WeaponInfo.hpp"

#include <map>
#include <string>

constexpr const char* WEAPONS_FILE = "data/xml/weapons.xml";
/// The shot of a FULL_AUTO weapon that names none; a SEMI_AUTO one takes the shot cue's own.
constexpr const char* AUTO_SHOT_SOUND = "data/sounds/shot_auto.wav";

/// Every weapon definition by exact name; each new game scene reads the file again in place of what it knew.
class WeaponRegistry : public Singleton<WeaponRegistry>
{
public:
    /// Reads every weapon of the file; a later definition of a name replaces the earlier one.
    void loadFile(const std::string& path);
    /// Reads the file in place of every definition known before, so that a weapon deleted from the file is
    /// gone (F5 in the game). On a bad file, throws and keeps what it knew.
    void reloadFile(const std::string& path);
    /// Forgets every definition: for tools that read many files in one process.
    void clear() { weapons_.clear(); }
    /// A copy, ready to fire; throws when the name is not defined.
    WeaponInfo getWeapon(const std::string& name) const;
    bool hasWeapon(const std::string& name) const { return weapons_.count(name) != 0; }
    const std::map<std::string, WeaponInfo>& getWeapons() const { return weapons_; }

private:
    friend class Singleton<WeaponRegistry>;
    WeaponRegistry() = default;

    std::map<std::string, WeaponInfo> weapons_;
};
