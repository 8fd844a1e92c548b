#pragma once

// Pictures of the register control library: the control's own 16 x 15
// picture and the icon of its about box, which is also a new control's Icon.
namespace Qorn2011RegisterResources {

constexpr char PictureRegister[] = ":/Qorn2011Register/picRegister.png";
constexpr char AboutIcon[] = ":/Qorn2011Register/Icon.png";

} // namespace Qorn2011RegisterResources
