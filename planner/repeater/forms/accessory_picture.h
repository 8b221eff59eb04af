#pragma once
// The accessory pictures of the repeater page, six frames of one picture:
// 0 standard grounding kit, 1 EARTHWELL grounding kit, 2 K-Series surge
// arrestor, 3 3/4" hardware, 4 1" hardware, 5 compact angle adapters.
#include <QWidget>

namespace vema::repeater {

class TAccessoryPicture : public QWidget {
    Q_OBJECT
public:
    explicit TAccessoryPicture(QWidget *parent = nullptr);

    static constexpr int FrameCount = 6;
    int Frame() const { return frame_; }
    void SetFrame(int frame);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int frame_ = 0;
};

} // namespace vema::repeater
