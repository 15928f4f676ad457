// The three windows: each made and loaded the first time it is shown, brought to the front after.
#pragma once

#include <memory>

namespace platform {
struct Services;
}

class Form1;
class Form2;
class Form4;

namespace shell {

struct ExamSettings;

class WindowFlow
{
public:
    WindowFlow(ExamSettings &settings, platform::Services &services);
    ~WindowFlow();

    // Start-up: the splash window and nothing else.
    void start();
    void showForm1();
    void showForm2();

    Form4 *form4() const { return m_form4.get(); }
    Form1 *form1() const { return m_form1.get(); }
    Form2 *form2() const { return m_form2.get(); }

private:
    ExamSettings &m_settings;
    platform::Services &m_services;
    std::unique_ptr<Form4> m_form4;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
};

} // namespace shell
