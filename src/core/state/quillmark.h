#pragma once

// Quillmark: the whole state of the program for one run of it, with every
// control model. Handlers are plain functions on it (`void Starting(Quillmark&,
// Control* sender)`); the design names of state and controls are its members, so
// `q.SourceLines`, `q.AmountBar.position()` read as the design describes them.

#include "core/colour/colour_state.h"
#include "core/edu/edu_state.h"
#include "core/engine/engine_state.h"
#include "core/host.h"
#include "core/lang/language_texts.h"
#include "core/mask/mask_state.h"
#include "core/net/net_state.h"
#include "core/output/output_state.h"
#include "core/output/video_state.h"
#include "core/project/settings_state.h"
#include "core/shell/program_folders.h"
#include "core/state/control_set.h"
#include "core/state/run_flags.h"
#include "core/text/text_state.h"
#include "core/type/font_state.h"
#include "platform/lcg_random.h"

namespace qm {

class Quillmark : public Controls,
                  public RunFlags,
                  public TextState,
                  public EngineState,
                  public ColourState,
                  public MaskState,
                  public FontState,
                  public SettingsState,
                  public VideoState,
                  public OutputState,
                  public EduState,
                  public NetState {
public:
    explicit Quillmark(UiHost& host);
    Quillmark(const Quillmark&) = delete;
    Quillmark& operator=(const Quillmark&) = delete;

    UiHost& host() const { return m_host; }

    // Random(N) of the program's single generator: 0 to N - 1.
    int Random(int n) { return rng.random(n); }

    LcgRandom rng;
    ProgramFolders folders;
    LanguageTexts lang;
    // The run's own scratch folder (folders.WorkFolder once started); removed with the state.
    std::unique_ptr<QTemporaryDir> runFolder;

private:
    UiHost& m_host;
};

} // namespace qm
