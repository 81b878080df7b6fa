#include "table/Indice.h"

Indice* Indice::create() { return eng::createAndInit<Indice>(); }
Indice::~Indice() = default;
bool Indice::init() { return eng::Layer::init(); }
void Indice::pause() {}
void Indice::resume() {}
void Indice::locateAt(eng::Node*) {}
void Indice::move(float) {}
void Indice::startBobbing() {}
