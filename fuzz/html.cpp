// Pages through the HTML view: any file read as a page of a folder holding a picture and a
// second page, laid out at two widths, drawn at the top and the bottom, tapped at a few
// points, then loaded again as text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzPlatform.h"
#include "platform/html/HtmlView.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzPlatform platform;
    FuzzPlatform::copyFixture("html/picture.png", "help/picture.png");
    FuzzPlatform::copyFixture("html/other.html", "help/other.html");
    FuzzPlatform::write("help/page.html", FuzzPlatform::text(data, size));
    platform::Director& director = platform::Director::shared();
    platform::Scene* scene = platform::Scene::create();
    platform::HtmlView* view = platform::HtmlView::create(platform::Rect(100, 40, 600, 300), 24);
    scene->addChild(view);
    director.runWithScene(scene);
    view->loadPage("help/page.html");
    director.stepFrame(1.0f / 60);
    for (float x : {5.0f, 150.0f, 400.0f})
        for (float y : {5.0f, 100.0f, 280.0f}) view->linkAt({x, y});
    view->scrollBy(view->getMaxScrollOffset());
    director.stepFrame(1.0f / 60);
    view->setRect(platform::Rect(10, 10, 180, 120));
    view->scrollBy(-1e9f);
    director.stepFrame(1.0f / 60);
    view->loadHtml(std::string(FuzzPlatform::text(data, size)), "help/");
    director.stepFrame(1.0f / 60);
    return 0;
}
