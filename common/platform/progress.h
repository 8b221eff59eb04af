#pragma once
// Progress of long file work (the main window's gauge).
namespace vema::platform {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void setRange(int maximum) = 0;
    virtual void setValue(int value) = 0;
};

} // namespace vema::platform
