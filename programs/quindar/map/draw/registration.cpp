/*
 * Puts the map's drawing classes into the framework's class registry in a single pass. The script
 * creator depends on such a registry, as it finds both element classes and interpreters by name
 * and drops a binding whose name is not found. Registration therefore has to come before
 * CreateMapScript if the script is to contain the map's interpreters.
 */
#include "programs/quindar/map/draw/registration.h"

#include "programs/quindar/map/draw/areasymbols.h"
#include "programs/quindar/map/draw/bgifont.h"
#include "programs/quindar/map/draw/desktopinterpreters.h"
#include "programs/quindar/map/draw/forestfinders.h"
#include "programs/quindar/map/draw/gisinterpreters.h"
#include "programs/quindar/map/draw/imagetools.h"
#include "programs/quindar/map/draw/printing.h"
#include "programs/quindar/map/draw/linesymbols.h"
#include "programs/quindar/map/draw/mapgrids.h"
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/parallel.h"
#include "programs/quindar/map/draw/pickers.h"
#include "programs/quindar/map/draw/pointsymbols.h"
#include "programs/quindar/map/draw/printpages.h"
#include "programs/quindar/map/draw/recordview.h"
#include "programs/quindar/map/draw/scriptcreator.h"
#include "programs/quindar/map/draw/selectors.h"
#include "programs/quindar/map/draw/views.h"

#include "framework/kernel/classes.h"

namespace quindar::map {

// The list supplies all the interpreters CreateMapScript names, but only some of the element
// classes it binds them to. TCross, TLines and TDesktop are here, while TTextElement,
// TPointElement, TAreaElement, TPolyLineElement and TSMO_5 are not, and their bindings depend on a
// registration made elsewhere.
void RegisterMapDrawClasses()
{
    // The list holds addresses of the class descriptions, not instances, so no drawing object is
    // created here. A class added to the map needs its header included above and an entry in this
    // list before it can be found by name through this registration.
    for (const framework::TClassInfo* cls :
         {&TBGIBaseElement::StaticClass(), &TRectBGIElement::StaticClass(), &TBGIText::StaticClass(),
          &TTextStyle::StaticClass(), &TTextStyles::StaticClass(), &TBGIFont::StaticClass(),
          &TBGIFontFile::StaticClass(), &TBGISymbol::StaticClass(), &TBrenKSymbols::StaticClass(),
          &TParalel::StaticClass(), &TLinZnacka::StaticClass(), &TPetrklicZn::StaticClass(),
          &TRetezovaZnacka::StaticClass(), &TLiniovaZnacka::StaticClass(), &TPaklicNaPetrklic::StaticClass(),
          &TSouborLinZn::StaticClass(), &TLinZnLibrary::StaticClass(), &TLinioveZnacky::StaticClass(),
          &TSrafa::StaticClass(), &TPlosnaZnacka::StaticClass(), &TPlosneZnacky::StaticClass(),
          &TGraphicFileElement::StaticClass(), &TBMPFileElement::StaticClass(), &TTextBlock::StaticClass(),
          &TDesktop::StaticClass(), &TDeskTopFile::StaticClass(), &TMultiPageDesktop::StaticClass(),
          &TPrintPages::StaticClass(), &TView::StaticClass(), &TViewProjection::StaticClass(),
          &TDesktopInterpret::StaticClass(), &TDrawRectInterpret::StaticClass(), &TViewInterpret::StaticClass(),
          &TUniversalBrenkScriptCreator::StaticClass(), &TInterpretBrenkObject::StaticClass(),
          &TInterpretBrenkBodu::StaticClass(), &TInterpretBrenkTextu::StaticClass(), &TInterpretBrenkPloch::StaticClass(),
          &TInterpretBrenkLinii::StaticClass(), &TDeviceTool::StaticClass(), &TInteractiveTool::StaticClass(),
          &TFormToolManager::StaticClass(), &TViewer::StaticClass(), &TImageToolManager::StaticClass(),
          &TShiftImage::StaticClass(), &TImageCanvasDevice::StaticClass(), &TPrintDialogTool::StaticClass(),
          &TPrint::StaticClass(), &TGordHier::StaticClass(), &TGordSkupina::StaticClass(),
          &TDrawAreasRecursor::StaticClass(), &TCross::StaticClass(), &TLines::StaticClass(),
          &TInterpretKrizku::StaticClass(), &TLinesInterpret::StaticClass(), &TSMO_Interpret::StaticClass(),
          &TPickUper::StaticClass(), &TPickUpPoint::StaticClass(), &TPickUpPolyLine::StaticClass(),
          &TPickUpArea::StaticClass(), &TObjectSelector::StaticClass(), &TPointSelector::StaticClass(),
          &TLineSelector::StaticClass(), &TAreaSelector::StaticClass(), &TPointCollector::StaticClass(),
          &TChoicedElementInterpret::StaticClass()})
        framework::RegisterElementClass(*cls);
}

} // namespace quindar::map
