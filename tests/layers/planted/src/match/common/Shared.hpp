#pragma once
#include "state/Holder.hpp"
#include "match/Driver.hpp"
