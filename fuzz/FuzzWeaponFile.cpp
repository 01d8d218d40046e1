// Weapon definitions from arbitrary bytes: loads or refuses, never crashes.
#include "FuzzSupport.hpp"
#include "core/Exception.hpp"
#include "game/data/WeaponRegistry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeInput(data, size, ".xml");
    try
    {
        // Each input stands alone, as the one file of a game would.
        WeaponRegistry::instance()->clear();
        WeaponRegistry::instance()->loadFile(path);
        for (const auto& [name, weapon] : WeaponRegistry::instance()->getWeapons())
        {
            WeaponInfo copy = WeaponRegistry::instance()->getWeapon(name);
            copy.reload();
            // Driven as the player drives it: stepped only while reloading, bounded like a frame budget.
            for (int frame = 0; frame < 4 && copy.isReloading(); ++frame)
                copy.stepReload();
            copy.stepReload();
            copy.addAmmo(copy.maxReserveBullets);
        }
    }
    catch (const Exception&)
    {
    }
    return 0;
}
