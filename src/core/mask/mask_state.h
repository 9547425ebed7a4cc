#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <vector>

namespace qm {

struct MaskState {
    QStringList MaskNames;   // library names without ".jpg"; MaskNames[0] is entry 1 of MaskBox
    int MaskCount = 1;       // number of names + 1: the MaskBox entry of the editor's mask
    int MaskIndex = 0;       // the entry last applied (0 no mask)
    QImage PictureHolder;    // the picture opened with "Open picture"
    QString LastPictureFile; // the file last chosen in the picture dialog
    int PictureWidth = 0;
    int PictureHeight = 0;
    bool PictureLoaded = false;
    QImage PictureMask;
    QImage EdgeMask;
    QImage ShapeMask;
    bool LayeredMaskOn = false;
    std::vector<QImage> LayeredPicture;
    QImage LayerMask;
    std::uint32_t PenColour = 0xFFFFFFu; // the mask editor's pen, an RGB colour value
    bool MaskDrawing = false;            // from a press on the editor to the release
    QPoint PenPosition;                  // in pixels of the editor's picture
    std::deque<QImage> MaskUndo;         // the editor's undo steps, oldest first
    bool OnTheFlyMaskWritten = false;    // this run wrote MasksFolder/m_OnTheFly.jpg
    // The mask picture last read and its file's bytes then: choosing a mask
    // reads it, and so does every run; comparing the bytes costs far less
    // than decoding them again.
    struct ReadMask {
        QString path;
        QByteArray bytes;
        QImage picture; // opaque Format_ARGB32, before any reframing
    } LastReadMask;
};

} // namespace qm
