// A widget group that shows the stored race profile, name, avatar and flag, and follows each change of them on the
// bus while enabled: the lobby's identity block and the leaderboard's own row.
#pragma once

#include <any>

#include "engine/ui/graphics.h"
#include "framework/events/event_name.h"

namespace throng {

class ProfileFollower : public Component {
public:
    void UpdateName(EventName key = {}, const std::any& data = {});
    void UpdateAvatar(EventName key = {}, const std::any& data = {});
    void UpdateFlag(EventName key = {}, const std::any& data = {});

    void OnStart() override;
    void OnCreate() override;

protected:
    /// The widgets it writes, as the subclass names them.
    virtual Handle<ui::Text> NameText() const = 0;
    virtual Handle<ui::Image> AvatarImage() const = 0;
    virtual Handle<ui::Image> FlagImage() const = 0;
};

}  // namespace throng
