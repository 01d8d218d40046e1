#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <optional>
#include <string>

class Picture;
class Scene;

/// Codes by which the other party of a contact is recognised.
enum ObjectType
{
    OBJECT_TYPE_NONE = -1,
    OBJECT_TYPE_PLAYER = 0,
    OBJECT_TYPE_WALL = 1,
    OBJECT_TYPE_BULLET = 2,
    OBJECT_TYPE_ZOMBIE = 3,
    OBJECT_TYPE_DOOR = 4,
    OBJECT_TYPE_WINDOW = 6,
    OBJECT_TYPE_WEAPON_PICKUP = 7,
};

/// Base of everything in a scene. The scene calls only the template operations (onAdded, update,
/// render, onRemoved); each runs the matching hook, which subclasses override.
class Object
{
public:
    explicit Object(std::string name = "");
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // template operations, called by the scene
    void onAdded();
    virtual void onRemoved();
    void update();
    void render();

    // placement
    virtual sf::Vector2f getPosition() const;
    virtual void setPosition(float x, float y);
    void setPosition(sf::Vector2f position) { setPosition(position.x, position.y); }
    virtual float getRotation() const;
    virtual void setRotation(float degrees);
    virtual sf::Vector2f getVelocity() const;
    virtual void setVelocity(float vx, float vy);
    virtual int getType() const { return OBJECT_TYPE_NONE; }

    // picture
    /// New sprite of the cached image at path; throws when it cannot be loaded.
    void setImage(const std::string& path);
    /// New sprite of the picture's size; it draws only when the picture has a texture.
    void setImage(const Picture& picture);
    sf::Sprite* getSprite() { return sprite_ ? &*sprite_ : nullptr; }
    const sf::Sprite* getSprite() const { return sprite_ ? &*sprite_ : nullptr; }
    /// Drawn size: the sprite's sub-rectangle times its scale.
    sf::Vector2f getSpriteSize() const;
    bool isCentred() const { return centred_; }
    void setCentred(bool centred);

    // state
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Scene* getScene() const { return scene_; }
    void setScene(Scene* scene) { scene_ = scene; }
    bool isDead() const { return dead_; }
    void setDead(bool dead) { dead_ = dead; }
    int getDepth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool getUpdateWhenPaused() const { return updateWhenPaused_; }
    void setUpdateWhenPaused(bool flag) { updateWhenPaused_ = flag; }

protected:
    // hooks
    /// When added to a scene: create sprites, bodies, texts; the scene is known from here on.
    virtual void load() {}
    /// Once per frame while alive; may mark objects dead and add new ones.
    virtual void tick() {}
    /// Once per frame while visible; draws the sprite by default.
    virtual void draw();
    /// When removed from the scene: undo what load did outside the object.
    virtual void unload() {}

    /// Places the sprite where the object is.
    void syncSprite();

private:
    sf::Vector2f position_{0.0f, 0.0f};
    float rotation_ = 0.0f;
    sf::Vector2f velocity_{0.0f, 0.0f};
    std::string name_;
    /// Held in place: objects made all through play then cost one allocation, not two.
    std::optional<sf::Sprite> sprite_;
    sf::Vector2u imageSize_{0, 0};
    Scene* scene_ = nullptr;
    bool dead_ = false;
    int depth_ = 0;
    bool updateWhenPaused_ = false;
    bool visible_ = true;
    bool centred_ = false;
};
