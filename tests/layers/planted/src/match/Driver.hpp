#pragma once
#include "state/Holder.hpp"
