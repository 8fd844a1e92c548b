#include "register/Quarn2011Register.h"

Quarn2011Register::Quarn2011Register(QWidget* parent) : QWidget(parent) {}

Quarn2011Register::~Quarn2011Register() = default;
