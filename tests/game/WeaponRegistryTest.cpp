/*
 * Weapon definitions are written as small XML files through GameHarness::writeFile, loaded into
 * the WeaponRegistry singleton, and then checked for parsed fields, replacement on reload, exact
 * name lookup and refusal messages. Each test starts from an empty registry: SetUp destroys the
 * instance before fetching a new one, and TearDown destroys it again and reloads WEAPONS_FILE so
 * later tests see the shipped weapons. Failures are read through thrownMessage, which the tests
 * compare with an exception's text or with "no exception" when the call returns normally. The
 * helpers weapon and weaponsFile build the XML, so a test spells out only the fields it cares
 * about.
 */
#include "game/data/WeaponRegistry.hpp"
#include "actors/Bullet.hpp"
#include "actors/Player.hpp"
#include "support/GameHarness.hpp"
#include "support/ThrownMessage.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Image paths that a load accepts. BadFilesAreRefusedWithAClearMessage shows that a weapon whose
// image cannot be loaded makes the whole file fail, so every generated weapon needs these two
// elements.
constexpr const char* IMAGES = "<bulletImage>data/images/bullets/m9.png</bulletImage>"
                               "<weaponImage>data/images/weapons/m9.png</weaponImage>";

/// A weapon with working images and only the given fields besides.
std::string weapon(const std::string& name, const std::string& fields)
{
    // The name goes in unchanged, so " smg " keeps its spaces, which NamesMatchExactly depends on.
    // The fields follow the images, so an empty string gives a weapon that has only a name and
    // images.
    return "<weapon><name>" + name + "</name>" + IMAGES + fields + "</weapon>";
}

std::string weaponsFile(const std::string& weapons)
{
    // Wraps any number of weapon elements in the weapons root. An empty argument gives a valid
    // file that defines nothing.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<weapons>" + weapons + "</weapons>\n";
}

/// Starts from an empty registry; later tests get the shipped definitions back.
class WeaponRegistryTest : public ::testing::Test
{
protected:
    // Destroying first means instance() builds a fresh, empty registry, rather than one still
    // holding what TearDown or an earlier test loaded.
    void SetUp() override
    {
        WeaponRegistry::destroyInstance();
        registry_ = WeaponRegistry::instance();
    }
    // The shipped weapons must be back afterwards because other code depends on them. For example,
    // constructing a Player asks for "m9" and throws without it.
    void TearDown() override
    {
        WeaponRegistry::destroyInstance();
        WeaponRegistry::instance()->loadFile(WEAPONS_FILE);
    }

    void load(const std::string& contents)
    {
        // Every call writes to the same "weapons.xml" path. loadFile adds to what the registry
        // already knows instead of starting over.
        registry_->loadFile(GameHarness::writeFile("weapons.xml", contents));
    }

    // Used only between SetUp and TearDown, where it points at the instance that SetUp made.
    WeaponRegistry* registry_ = nullptr;
};
} // namespace

// Each field is read like strtod or strtol. Leading blanks are skipped, reading stops at the first
// character that is not part of a number, and a missing, empty or non-numeric value gives 0. Two
// examples: "12.5 m/s" gives 12.5, and "15.9" in an int field gives 15.
TEST_F(WeaponRegistryTest, FieldsAreReadLikeTheCNumberFunctions)
{
    using Read = std::function<double(const WeaponInfo&)>;
    // Each reader widens its field to double, so a single table can cover float, int and enum
    // fields alike.
    const Read damage = [](const WeaponInfo& w) { return w.bulletDamage; };
    const Read speed = [](const WeaponInfo& w) { return w.bulletSpeed; };
    const Read lifeTime = [](const WeaponInfo& w) { return w.bulletLifeTime; };
    const Read spread = [](const WeaponInfo& w) { return w.bulletSpreadAngle; };
    const Read reloadTime = [](const WeaponInfo& w) { return w.reloadTime; };
    const Read clipSize = [](const WeaponInfo& w) { return w.clipSize; };
    const Read clip = [](const WeaponInfo& w) { return w.clip; };
    const Read reserve = [](const WeaponInfo& w) { return w.reserve; };
    const Read maxReserve = [](const WeaponInfo& w) { return w.maxReserveBullets; };
    const Read cost = [](const WeaponInfo& w) { return w.cost; };
    const Read ammoCost = [](const WeaponInfo& w) { return w.ammoCost; };
    const Read mode = [](const WeaponInfo& w) { return w.firingMode; };
    struct Case
    {
        const char* what;
        std::string fields;
        Read read;
        double expected;
    };
    // The clip starts full at clipSize, and the reserve starts full at maxReserveBullets. The
    // firing mode is FULL_AUTO only for the exact upper-case text; any other text, including
    // padded or lower-case text, gives SEMI_AUTO.
    const Case cases[] = {
        {"leading blanks", "<bulletDamage> \t 25</bulletDamage>", damage, 25.0},
        {"trailing text", "<bulletSpeed>12.5 m/s</bulletSpeed>", speed, 12.5},
        {"exponent", "<bulletLifeTime>5e-1</bulletLifeTime>", lifeTime, 0.5},
        {"missing float", "", spread, 0.0},
        {"empty float", "<reloadTime></reloadTime>", reloadTime, 0.0},
        {"word for a float", "<reloadTime>slow</reloadTime>", reloadTime, 0.0},
        {"fraction of an int", "<clipSize>15.9</clipSize>", clipSize, 15.0},
        {"full clip from its size", "<clipSize> 15 rounds</clipSize>", clip, 15.0},
        {"missing clip size", "", clip, 0.0},
        {"full reserve from its maximum", "<maxReserveBullets>90</maxReserveBullets>", reserve, 90.0},
        {"missing maximum reserve", "", maxReserve, 0.0},
        {"sign", "<cost>+1500</cost>", cost, 1500.0},
        {"negative", "<ammoCost>-250</ammoCost>", ammoCost, -250.0},
        {"missing int", "", cost, 0.0},
        {"full auto", "<firingMode>FULL_AUTO</firingMode>", mode, FULL_AUTO},
        {"semi auto", "<firingMode>SEMI_AUTO</firingMode>", mode, SEMI_AUTO},
        {"lower-case mode", "<firingMode>full_auto</firingMode>", mode, SEMI_AUTO},
        {"padded mode", "<firingMode> FULL_AUTO </firingMode>", mode, SEMI_AUTO},
        {"unknown mode", "<firingMode>BURST</firingMode>", mode, SEMI_AUTO},
        {"missing mode", "", mode, SEMI_AUTO},
    };
    // Every case defines the same name "w". Each load replaces the previous definition of "w", so
    // no field carries over from an earlier case.
    for (const Case& c : cases)
    {
        load(weaponsFile(weapon("w", c.fields)));
        EXPECT_DOUBLE_EQ(c.read(registry_->getWeapon("w")), c.expected) << c.what;
    }
}

// A rate of 4 bullets per second gives a fire timer of 1 / 4 = 0.25 s after each shot. Firing
// becomes possible again only once stepping has run that timer out.
TEST_F(WeaponRegistryTest, FourBulletsPerSecondAllowAShotEveryQuarterSecond)
{
    load(weaponsFile(weapon("w", "<clipSize>10</clipSize><bulletPerSecond>4</bulletPerSecond>")));
    WeaponInfo info = registry_->getWeapon("w");

    ASSERT_TRUE(info.canFire());
    info.fire();
    EXPECT_FLOAT_EQ(info.fireTimer.getDuration(), 0.25f);
    int steps = 0;
    // The cap of 100 stops the test from hanging if the timer never expires. The bounds of 15 and
    // 16 leave room for rounding in the single-precision steps.
    while (!info.canFire() && steps < 100)
    {
        info.stepFireTimer();
        ++steps;
    }
    EXPECT_GE(steps, 15);
    EXPECT_LE(steps, 16);
}

TEST_F(WeaponRegistryTest, LaterDefinitionOfANameReplacesTheEarlierOne)
{
    // Within one file the last "m9" wins with a clip size of 20, while "smg" is kept.
    load(weaponsFile(weapon("m9", "<clipSize>10</clipSize>") + weapon("smg", "<clipSize>30</clipSize>") +
                     weapon("m9", "<clipSize>20</clipSize>")));
    EXPECT_EQ(registry_->getWeapon("m9").clipSize, 20);

    // A second file replaces what it defines again and keeps the rest.
    load(weaponsFile(weapon("m9", "<clipSize>7</clipSize>")));
    EXPECT_EQ(registry_->getWeapon("m9").clipSize, 7);
    EXPECT_EQ(registry_->getWeapon("smg").clipSize, 30);
    // A count of 2 shows that redefining a name replaces its entry rather than adding another one.
    EXPECT_EQ(registry_->getWeapons().size(), 2u);
}

TEST_F(WeaponRegistryTest, ReloadReadsTheFileInPlaceOfWhatWasKnown)
{
    load(weaponsFile(weapon("m9", "<clipSize>10</clipSize>") + weapon("smg", "<clipSize>30</clipSize>")));

    // Unlike loadFile, reloadFile drops every name the new file does not define, so "smg" is gone.
    registry_->reloadFile(GameHarness::writeFile("weapons.xml", weaponsFile(weapon("m9", "<clipSize>7</clipSize>"))));
    EXPECT_EQ(registry_->getWeapon("m9").clipSize, 7);
    EXPECT_FALSE(registry_->hasWeapon("smg"));

    // A file that cannot be read changes nothing.
    const std::string missing = "no/such/weapons.xml";
    // The registry must keep its earlier definitions when a reload fails, which the check on "m9"
    // below confirms.
    EXPECT_EQ(thrownMessage([&] { registry_->reloadFile(missing); }), "Could not load weapon data: " + missing);
    EXPECT_EQ(registry_->getWeapon("m9").clipSize, 7);
}

TEST_F(WeaponRegistryTest, NamesMatchExactly)
{
    // Names are neither trimmed nor case-folded, so " smg " is stored with its spaces.
    load(weaponsFile(weapon("m9", "") + weapon(" smg ", "")));
    struct Case
    {
        std::string name;
        bool found;
    };
    const Case cases[] = {
        {"m9", true}, {" m9 ", false}, {"M9", false}, {"m9 ", false}, {"smg", false}, {" smg ", true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(registry_->hasWeapon(c.name), c.found) << "'" << c.name << "'";
        // getWeapon throws with the requested name in its message whenever hasWeapon would say
        // false.
        EXPECT_EQ(thrownMessage([&] { registry_->getWeapon(c.name); }),
                  c.found ? "no exception" : "Could not load weapon: " + c.name)
            << "'" << c.name << "'";
    }
}

// Loading does not require the starting weapon. Only making a Player does, and that throws naming
// "m9".
TEST_F(WeaponRegistryTest, FileWithoutTheStartingWeaponLoadsButNoPlayerCanBeMade)
{
    EXPECT_EQ(thrownMessage([&] { load(weaponsFile(weapon("smg", "<clipSize>30</clipSize>"))); }),
              "no exception");
    EXPECT_TRUE(registry_->hasWeapon("smg"));

    EXPECT_EQ(thrownMessage([] { Player player; }), "Could not load weapon: m9");
}

TEST_F(WeaponRegistryTest, BadFilesAreRefusedWithAClearMessage)
{
    struct Case
    {
        const char* what;
        std::string contents;
        /// Empty: the file's own "could not load" message.
        std::string message;
    };
    // Three kinds of failure are covered. Non-finite values (nan, inf, and exponents that overflow
    // to infinity, such as 1e999) refuse the whole file, whereas plain words read as 0. Images
    // that cannot be loaded report their own resource path. A weapon with no image elements
    // reports an empty path.
    const Case cases[] = {
        {"malformed", "<weapons><weapon><name>m9</name></weapons>", ""},
        {"empty", "", ""},
        {"nan", weaponsFile(weapon("w", "<bulletSpeed>nan</bulletSpeed>")), ""},
        {"infinity", weaponsFile(weapon("w", "<reloadTime>inf</reloadTime>")), ""},
        {"negative infinity", weaponsFile(weapon("w", "<bulletDamage>-infinity</bulletDamage>")), ""},
        {"overflowing exponent", weaponsFile(weapon("w", "<bulletPerSecond>1e999</bulletPerSecond>")), ""},
        {"non-finite spread", weaponsFile(weapon("w", "<bulletSpreadAngle>NAN</bulletSpreadAngle>")), ""},
        {"non-finite lifetime", weaponsFile(weapon("w", "<bulletLifeTime>-1e400</bulletLifeTime>")), ""},
        {"missing bullet image",
         weaponsFile("<weapon><name>w</name><bulletImage>data/images/bullets/none.png</bulletImage>"
                     "<weaponImage>data/images/weapons/m9.png</weaponImage></weapon>"),
         "Could not load resource: data/images/bullets/none.png"},
        {"weapon image that is no image",
         weaponsFile("<weapon><name>w</name><bulletImage>data/images/bullets/m9.png</bulletImage>"
                     "<weaponImage>data/xml/weapons.xml</weaponImage></weapon>"),
         "Could not load resource: data/xml/weapons.xml"},
        {"no images at all", weaponsFile("<weapon><name>w</name></weapon>"), "Could not load resource: "},
    };
    for (const Case& c : cases)
    {
        const std::string path = GameHarness::writeFile("bad-weapons.xml", c.contents);
        // The generic message names the written file, so it can only be built once writeFile has
        // returned the path.
        const std::string expected = c.message.empty() ? "Could not load weapon data: " + path : c.message;
        EXPECT_EQ(thrownMessage([&] { registry_->loadFile(path); }), expected) << c.what;
    }

    const std::string missing = "data/xml/no-such-weapons.xml";
    EXPECT_EQ(thrownMessage([&] { registry_->loadFile(missing); }), "Could not load weapon data: " + missing);
}
