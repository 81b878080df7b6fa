#pragma once
#include <functional>
#include <string>

#include "eng/Layer.h"

namespace eng {

class Sprite;
class MenuItem;
using MenuCallback = std::function<void(Ref* sender)>;

// A button. Its menu calls the callback with the item as sender when a touch that began on the
// item ends on it.
class MenuItem : public Node {
public:
    ~MenuItem() override;
    void setCallback(MenuCallback cb) { callback_ = std::move(cb); }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected();
    virtual void unselected();
    virtual void activate();
    // Hit box in the item's parent (the menu) space: its bounding box, so scale counts.
    Rect rect() const;

protected:
    MenuCallback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A button drawn with a normal and a pressed picture (a disabled one optional).
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 MenuCallback cb = nullptr);
    static MenuItemImage* createWithSprites(Sprite* normal, Sprite* selectedSprite, MenuCallback cb = nullptr);
    bool init() override;
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile, MenuCallback cb);
    bool initWithSprites(Sprite* normal, Sprite* selectedSprite, MenuCallback cb);
    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selected_; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;

private:
    void updateImagesVisibility();
    void replaceImage(Sprite*& slot, Sprite* image);
    Sprite* normal_ = nullptr;   // children
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

// Holds menu items and routes touches to them. Positioned at the frame centre by default; takes
// touches only while it and all its ancestors are visible and it is enabled; swallows touches it
// claims.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // Drops a press in progress: a menu that leaves the scene gets no more events of that touch.
    void onExit() override;

protected:
    // The topmost visible, enabled item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;
    // The item the current touch began on (retained while tracked), or null between touches.
    MenuItem* selectedItem_ = nullptr;

private:
    void dropSelection();
    bool enabled_ = true;
};

}  // namespace eng
