// Zombie definitions from arbitrary bytes: loads or refuses, and every kind can be built.
#include "FuzzSupport.hpp"
#include "actors/Zombie.hpp"
#include "core/Exception.hpp"
#include "game/data/ZombieRegistry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = writeInput(data, size, ".xml");
    try
    {
        // Each input stands alone, as the one file of a game would.
        ZombieRegistry::instance()->clear();
        ZombieRegistry::instance()->loadFile(path);
        for (const auto& [name, info] : ZombieRegistry::instance()->getZombies())
        {
            try
            {
                Zombie::fromDefinition(ZombieRegistry::instance()->getDefinition(name))->scaleStrength(1.5f);
            }
            catch (const Exception&)
            {
            }
        }
    }
    catch (const Exception&)
    {
    }
    return 0;
}
