#pragma once

#include <cstddef>

#include "platform/render/DrawingRecord.h"
#include "platform/scene/Renderer.h"

namespace platform {

// A renderer's frames drawn as likely still: the still part of each is recorded until the
// frame's end and compared with the last frame's. The longest start of it that draws the
// same as the last frame's is drawn into a picture of the output; from then on, while the
// frames start the same under the same view, the picture is shown in place of that start
// and only the rest is drawn, and a longer start that stays the same is taken in anew. The
// renderer makes, fills and shows the picture; this decides what it holds.
class StillFrame {
public:
    // Where world coordinates land on the output, the output's size and the clip in force
    // (in output pixels): a picture drawn under one view stands for nothing under another.
    struct View {
        float scaleX = 1, scaleY = 1, offsetX = 0, offsetY = 0;
        int width = 0, height = 0;
        int clipX = 0, clipY = 0, clipWidth = 0, clipHeight = 0;
        friend bool operator==(const View&, const View&) = default;
    };

    // The renderer's picture of its output.
    class Picture {
    public:
        // Draws the first `steps` steps of `record` into the picture, cleared as a frame is;
        // false, holding no picture, when there can be none.
        virtual bool keepPicture(const DrawingRecord& record, std::size_t steps) = 0;
        // Puts the picture over the whole output as it is.
        virtual void showPicture() = 0;

    protected:
        ~Picture() = default;
    };

    // Starts recording the frame's still part drawn under `view`; once only in a frame.
    void begin(const View& view);
    // Where the renderer's calls go while the still part is recorded; null when it is not.
    DrawingRecord* recording() { return mRecording ? &mRecord : nullptr; }
    // Ends the still part: shows the picture in place of the steps it holds (kept anew when
    // a longer start stayed the same) and draws the rest into `renderer`.
    void draw(Renderer& renderer, Picture& picture);
    // Forgets every frame, for a frame with no still part; the renderer drops its picture.
    void drop();
    // The picture went (its context with it): it holds nothing now.
    void pictureLost() { mPictureSteps = 0; }

    // Pictures kept so far, and frames started from one.
    std::size_t picturesKept() const { return mPicturesKept; }
    std::size_t picturesShown() const { return mPicturesShown; }

private:
    bool mRecording = false;             // from begin() to draw()
    DrawingRecord mRecord, mLastRecord;  // this frame's still part, and the last frame's
    View mView, mLastView;
    // The picture holds the first mPictureSteps steps of mPictureRecord, drawn at mPictureView.
    DrawingRecord mPictureRecord;
    std::size_t mPictureSteps = 0;
    View mPictureView;
    std::size_t mPicturesKept = 0, mPicturesShown = 0;
};

}  // namespace platform
