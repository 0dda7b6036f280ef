#ifndef ANSWERERPRESENCE_H
#define ANSWERERPRESENCE_H

// Held by an object that answers the boxes of type Box (a message box, a file dialog)
// while it lives: a box of that type that comes up meanwhile is one the test expects.
template<typename Box>
class AnswererPresence
{
public:
    AnswererPresence() { ++count(); }
    ~AnswererPresence() { --count(); }
    AnswererPresence(const AnswererPresence &) = delete;
    AnswererPresence &operator=(const AnswererPresence &) = delete;

    static bool any() { return count() > 0; }

private:
    static int &count()
    {
        static int answerers = 0;
        return answerers;
    }
};

#endif // ANSWERERPRESENCE_H
