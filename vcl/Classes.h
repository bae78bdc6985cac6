#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TObject
{
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

// A component is released by its owner. Components are released in the reverse order of their
// creation, so a control goes before the parent it was created after.
class TComponent : public TObject
{
  public:
    explicit TComponent(TComponent *Owner);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    const std::string &Name() const { return ComponentName; }
    void SetName(std::string_view Name) { ComponentName = Name; }
    TComponent *FindComponent(std::string_view Name) const;

  protected:
    void DestroyComponents();

  private:
    TComponent *OwnerComponent;
    std::string ComponentName;
    std::vector<TComponent *> Components;
};
