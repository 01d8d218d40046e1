#pragma once

#include "synth/Signal.hpp"

namespace soundgen
{

// Shots, one per weapon of data/xml/weapons.xml, and the defaults by firing mode.
Signal pistolShot();
Signal smgShot();
Signal shotgunShot();
Signal rifleShot();
Signal lmgShot();
Signal semiAutoShot();
Signal fullAutoShot();

// The gun's mechanics.
Signal dryFire();
Signal reloadStart();
Signal reloadDone();

// Close work and the second weapon.
Signal knifeSwing();
Signal weaponSwitch();

} // namespace soundgen
