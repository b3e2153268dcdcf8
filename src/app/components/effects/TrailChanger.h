#pragma once

#include "app/Prelude.h"

namespace App {

/// For comparing trails while making them: the M key shows the next.
class TrailChanger : public Component {
public:
    std::vector<Ref<Node>> trails;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNext();

    std::size_t _next = 0;

    DESCRIBE(TrailChanger, (Component), trails)
};

} // namespace App
